#pragma once
#include <memory>
#include <string>

#include "engine/platform/Host.h"

// The host the desktop program talks to, by the environment:
//   QUILLON_HOST       "sandbox" (the default), "recording" or "null"
//   QUILLON_PURCHASES  "approve" (the default), "decline" or "ask"   (sandbox only)
//   QUILLON_VIDEOS     "approve" (the default), "decline" or "ask"   (sandbox only)
//   QUILLON_HOST_DELAY seconds before the sandbox answers (default 1)
// An unknown value is refused with a log line and the default used. A frame-timed sandbox
// (a run without a window) counts its delay in the frames' time: see driveSandboxByFrames.
std::shared_ptr<eng::Host> makeHostFromEnvironment(bool frameTimed = false);
// The same from given values ("" for unset).
std::shared_ptr<eng::Host> makeHost(const std::string& kind, const std::string& purchases,
                                    const std::string& videos, const std::string& delay, bool frameTimed = false);
// A frame-timed sandbox host gets every frame's time from the director's scheduler; any other
// host is left alone.
void driveSandboxByFrames(const std::shared_ptr<eng::Host>& host);
