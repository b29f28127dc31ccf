#pragma once

// The sprite sheets the level-flow dialogs' layouts draw from; loaded before a layout is
// built (a sheet already loaded is not read again).
void loadDialogSheets();
