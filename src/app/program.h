#pragma once
// The entry into the program's own code.
#include <functional>

namespace lumivo::app {

class MainWindow;

// The application-wide set-up shared by the program and its widget tests: style, font, names.
void setUpApplication();

// Runs the start-up sequence and the window message loop until the process ends; the exit status.
// `started`, when given, runs once the main window is up and before the loop (a test drives the
// window from there).
int startProgram(int argc, char** argv, const std::function<void(MainWindow&)>& started = {});

}  // namespace lumivo::app
