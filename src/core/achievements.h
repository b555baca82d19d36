#pragma once

#include "services/gpgs_ids.h"
