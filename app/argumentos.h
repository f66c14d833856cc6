#pragma once
// Mistakes of a command line that the option parser lets through: an argument no option takes,
// an option given twice, bytes that are not UTF-8 (the application object would make them
// U+FFFD and go on with another name or path than the one typed).
#include <QString>

class QCommandLineParser;

namespace pesagem::programa {

// What is wrong with the parsed command line, or nothing.
QString problemaArgumentos(const QCommandLineParser& p);

// The first of argv[primeiro..] that is not UTF-8, said with its option and its bytes (those that
// are not text as \xHH), or nothing.
QString problemaCodificacao(int argc, char** argv, int primeiro);

}  // namespace pesagem::programa
