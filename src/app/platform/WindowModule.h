#pragma once

// On Linux the window lives in a module of its own, loaded only when the
// program shows a window or paints a document, so that the answers on the
// terminal start without Qt's painting and widgets.
//
// Runs the module's entry, bfs_tutor_run(argc, argv), and returns its exit
// status. The module is looked for beside the program (a build folder) and
// where it is installed (../lib/bfs-tutor, or ../lib/<arch>/bfs-tutor under
// /usr, from the program's folder); when it cannot be loaded, says why on
// standard error and returns 1.
int RunWindowModule(int argc, char* argv[], const char* moduleFile);
