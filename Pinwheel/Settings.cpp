/*
 * Builds the shared Settings on first use; callers change it through the returned reference.
 */
#include "Pinwheel/Settings.h"

namespace Pinwheel {

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

}  // namespace Pinwheel
