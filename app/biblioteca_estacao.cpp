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
        biblioteca_.unload();
        throw;
    }
}

BibliotecaEstacao::~BibliotecaEstacao() {
    if (biblioteca_.isLoaded()) biblioteca_.unload();
}

QString BibliotecaEstacao::arquivoPadrao() {
    return QDir(QCoreApplication::applicationDirPath() + "/../lib")
        .absoluteFilePath("libpesagem-abate.so");
}

}  // namespace pesagem::programa
