#pragma once

// Which decode program runs, and whether one of it has proven itself.
// Private to the sound decoder's files.

#include <QString>

#include <atomic>
#include <mutex>

namespace sounddecoding {

// Guards the program chosen and the one proven.
std::mutex &programLock();
// The program tests chose; empty for the one beside this program.
QString &chosenProgram();
QString programToRun();
// Whether a decoder of the program has ever said it was ready: then one
// slow to answer is a loaded machine's, and is waited for longer; a
// program that never has (one that never answers) is given up sooner.
std::atomic_bool &decodersProven();
// The program whose decoder last said it was ready.
QString &provenProgram();

} // namespace sounddecoding
