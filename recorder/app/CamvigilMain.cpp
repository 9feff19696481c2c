/*
 * Runs the recorder with the second build's settings.
 */
#include "recorder/ui/RecorderProgram.h"

int main(int argc, char *argv[])
{
    return recorder::runRecorder(argc, argv, recorder::secondBuild());
}
