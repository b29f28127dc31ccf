#pragma once
// The shared helper unit every screen calls, in one include: key-value wrappers, A/B tests,
// the host bridge, sound, local time and stamps, number formats, small utilities, and the
// sprite, particle, animation and timeline factories.
#include "game/common/AbTest.h"
#include "game/common/AnimationFactory.h"
#include "game/common/HostMessages.h"
#include "game/common/IntObject.h"
#include "game/common/LocalTime.h"
#include "game/common/NumberFormat.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimeStamp.h"
#include "game/common/TimelineSegment.h"
#include "game/common/Utilities.h"
