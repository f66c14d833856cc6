/*
 * Loads the station library and binds its three entry points by name. The constructor either
 * finishes with all three bound or throws Erro, so callers need not test them; the pointers are
 * valid only as long as the object lives.
 */
#include "biblioteca_estacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "erros.h"

namespace pesagem::programa {

namespace {
template <typename F>
void resolver(QLibrary& b, const char* nome, F& destino) {
    // The cast takes its type from destino and nothing checks it against the library, so the
    // declared signatures must match the exported functions.
    destino = reinterpret_cast<F>(b.resolve(nome));
    if (!destino) throw Erro("A biblioteca " + b.fileName() + " não tem a função " + QString(nome));
}
}  // namespace

BibliotecaEstacao::BibliotecaEstacao(const QString& arquivo) : biblioteca_(arquivo) {
    if (!QFileInfo::exists(arquivo)) throw Erro("Biblioteca da estação não encontrada: " + arquivo);
    if (!biblioteca_.load())
        throw Erro("Não foi possível carregar a biblioteca da estação: " +
                   biblioteca_.errorString());
    // A constructor that throws never reaches its destructor, and QLibrary does not unload by
    // itself, so the library is released here.
    try {
        resolver(biblioteca_, "DBSync", DBSync);
        resolver(biblioteca_, "Ex_F_PesagemAbateNovo", Ex_F_PesagemAbateNovo);
        resolver(biblioteca_, "LibExit", LibExit);
    } catch (...) {
        biblioteca_.unload();
        throw;
    }
}

BibliotecaEstacao::~BibliotecaEstacao() {
    if (biblioteca_.isLoaded()) biblioteca_.unload();
}

// Relative to the program, not the working directory: from /opt/p/bin it gives
// /opt/p/bin/../lib/libpesagem-abate.so. The application object must exist before this is called.
QString BibliotecaEstacao::arquivoPadrao() {
    return QDir(QCoreApplication::applicationDirPath() + "/../lib")
        .absoluteFilePath("libpesagem-abate.so");
}

}  // namespace pesagem::programa
