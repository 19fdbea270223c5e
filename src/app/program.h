#pragma once
// The entry into the program's own code.

namespace lumivo::app {

// The application-wide set-up shared by the program and its widget tests: style, font, names.
void setUpApplication();

// Runs the start-up sequence and the window message loop until the process ends; the exit status.
int startProgram(int argc, char** argv);

}  // namespace lumivo::app
