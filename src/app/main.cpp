#include "app/program.h"

int main(int argc, char *argv[])
{
    return quenra::app::runProgram(argc, argv);
}
