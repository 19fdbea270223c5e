// lumivo: the desktop program.
#include "program.h"

int main(int argc, char** argv) {
    return lumivo::app::startProgram(argc, argv);
}
