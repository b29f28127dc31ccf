#include <cstdlib>

// Tests never need a display or a sound card: SDL gets its dummy drivers unless the caller
// chose others.
namespace {
struct DummyDrivers {
    DummyDrivers() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
} dummyDrivers;
}  // namespace
