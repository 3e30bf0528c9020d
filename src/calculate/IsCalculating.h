#pragma once

// True while the calculate action runs: the keypad, the calculate key, the
// clear-all action and the menu button leave everything alone meanwhile.
inline bool isCalculating = false;
