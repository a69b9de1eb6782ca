/*
 * Passes the command line to runProgram, whose result becomes the exit status.
 */
#include "startup.h"

int main(int argc, char **argv)
{
    return vardix::startup::runProgram(argc, argv, vardix::startup::ProgramStart(QUILLARC_DEBUG_MESSAGES));
}
