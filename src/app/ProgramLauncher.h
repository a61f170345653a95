#pragma once

// The program's start where the window is a module of its own: the answers
// on the terminal here, with Qt Core alone; anything else in the module.
int LaunchProgram(int argc, char* argv[], const char* windowModule);
