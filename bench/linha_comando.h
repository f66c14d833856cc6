#pragma once
// The command line of a benchmark program: -h or --help prints what the program measures and how
// to run it, before anything is prepared, and ends it with 0; an option it does not know, or a
// wrong value, ends it with 2, before anything is measured.
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstring>

namespace pesagem::bench {

inline bool pedeAjuda(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) return true;
    return false;
}

// The reason on standard error, then the usage; the exit code of a mistaken command line.
inline int linhaErrada(const char* programa, const QString& motivo, const char* uso) {
    std::fprintf(stderr, "%s: %s\n\n%s", programa, motivo.toLocal8Bit().constData(), uso);
    return 2;
}

// Why the arguments are not a command line of the program's options, or nothing.
inline QString analisar(QCommandLineParser& p, const QStringList& argumentos) {
    if (!p.parse(argumentos)) return p.errorText();
    if (!p.positionalArguments().isEmpty())
        return "argumento que nenhuma opção recebe: " + p.positionalArguments().join(' ');
    return {};
}

// An integer option of at least `minimo` into valor (left as it is when the option is absent),
// or the reason its value is wrong.
inline QString lerInteiro(const QCommandLineParser& p, const QString& nome, int minimo,
                          int& valor) {
    if (!p.isSet(nome)) return {};
    bool ok = false;
    const int v = p.value(nome).toInt(&ok);
    if (!ok || v < minimo)
        return QString("--%1 precisa de um número inteiro a partir de %2").arg(nome).arg(minimo);
    valor = v;
    return {};
}

}  // namespace pesagem::bench
