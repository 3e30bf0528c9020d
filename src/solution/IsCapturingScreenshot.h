#pragma once

// True while the solution screen captures its table for sharing.
inline bool isCapturingScreenshot = false;
