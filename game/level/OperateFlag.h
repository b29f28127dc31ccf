#pragma once

// What pauseNodeTree does to a subtree.
enum OperateFlag : int { OperatePause = 0, OperateResume = 1 };
