#pragma once

namespace sawdust {

class PreferenceStore;

// The device's settings in the preference store, shared by both campaigns: on every start the
// missing ones are created with their defaults and the older keys are carried into their newer
// names, so the options and the sign-in read settled values.
void CheckSettingsKeys(PreferenceStore& prefs);

}  // namespace sawdust
