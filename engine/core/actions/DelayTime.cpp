/*
 * Builds the idle interval action whose whole effect is the time it takes up.
 */
#include "engine/core/actions/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) { return makeRef<DelayTime>(duration); }

}  // namespace eng
