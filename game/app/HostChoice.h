#pragma once
#include <memory>
#include <string>

#include "engine/platform/Host.h"

// The host the desktop program talks to, by the environment:
//   QUILLON_HOST       "sandbox" (the default), "recording" or "null"
//   QUILLON_PURCHASES  "approve", "decline" (the default) or "ask"   (sandbox only)
//   QUILLON_VIDEOS     "approve", "decline" (the default) or "ask"   (sandbox only)
//   QUILLON_HOST_DELAY seconds before the sandbox answers (default 1)
// An unknown value is refused with a log line and the default used.
std::shared_ptr<eng::Host> makeHostFromEnvironment();
// The same from given values ("" for unset).
std::shared_ptr<eng::Host> makeHost(const std::string& kind, const std::string& purchases,
                                    const std::string& videos, const std::string& delay);
