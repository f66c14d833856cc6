/*
 * Loads a shared library at run time and keeps three function pointers into it. The constructor
 * fills all three or throws, so a finished object has none null; they must not be called once the
 * object is destroyed, since that unloads the code they point to.
 */
#include "biblioteca_estacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "erros.h"
#include "textos.h"

namespace pesagem::programa {

namespace {
template <typename F>
void resolver(QLibrary& b, const char* nome, F& destino) {
    // The signature comes from the member's declaration and the lookup goes by name alone, so a
    // change to an entry point's parameters must be made on both sides.
    destino = reinterpret_cast<F>(b.resolve(nome));
    if (!destino)
        throw Erro(Textos::tr("A biblioteca %1 não tem a função %2").arg(b.fileName(), nome));
}
}  // namespace

BibliotecaEstacao::BibliotecaEstacao(const QString& arquivo) : biblioteca_(arquivo) {
    if (!QFileInfo::exists(arquivo))
        throw Erro(Textos::tr("Biblioteca da estação não encontrada: %1").arg(arquivo));
    if (!biblioteca_.load())
        throw Erro(Textos::tr("Não foi possível carregar a biblioteca da estação: %1")
                       .arg(biblioteca_.errorString()));
    try {
        resolver(biblioteca_, "DBSync", DBSync);
        resolver(biblioteca_, "Ex_F_PesagemAbateNovo", Ex_F_PesagemAbateNovo);
        resolver(biblioteca_, "LibExit", LibExit);
    } catch (...) {
        // The destructor does not run when a constructor throws, and QLibrary does not unload by
        // itself.
        biblioteca_.unload();
        throw;
    }
}

BibliotecaEstacao::~BibliotecaEstacao() {
    if (biblioteca_.isLoaded()) biblioteca_.unload();
}

QString BibliotecaEstacao::arquivoPadrao() {
    // Installed, the library has a folder of its own beside the system's; in the build tree it
    // sits in lib/ beside bin/.
    const QDir programa(QCoreApplication::applicationDirPath());
    const QString instalada =
        programa.absoluteFilePath(QStringLiteral(PESAGEM_LIB_INSTALADA "/libpesagem-abate.so"));
    const QString construida = programa.absoluteFilePath("../lib/libpesagem-abate.so");
    // The installed path also wins when neither file exists, so the constructor's "not found"
    // message then names that one.
    return QFileInfo::exists(instalada) || !QFileInfo::exists(construida)
               ? QDir::cleanPath(instalada)
               : QDir::cleanPath(construida);
}

}  // namespace pesagem::programa
