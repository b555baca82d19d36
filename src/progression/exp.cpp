#include "progression/exp.h"

namespace sawdust {

void Exp::AddExp(float) {}
void Exp::AddPercentMaxExp(float) {}
void Exp::CheckOfflineExp() {}

}  // namespace sawdust
