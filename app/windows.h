#pragma once
// Makes every working window of every subsystem built into the program known
// to the core's window registry (once, at start-up).
void registerAllWindows();
