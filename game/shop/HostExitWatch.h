#pragma once

// Ends the program on the main thread once the host has asked for it (its command 0): checked
// at the start of every frame, the director is told to end, so the frame loop stops after that
// frame and the program exits with status 0. Start-up installs it once per director.
void watchForHostExit();
