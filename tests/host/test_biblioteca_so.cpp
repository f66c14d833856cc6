// The real libpesagem-abate.so loaded at run time, as a host loads it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLibrary>
#include <QSqlDatabase>

#include "biblioteca_estacao.h"
#include "fechador_modal.h"
#include "hospedeiro_teste.h"
#include "transacao.h"

using namespace pesagem;
using programa::BibliotecaEstacao;
using teste::FechadorModal;

namespace {
const QString kArquivo = QStringLiteral(PESAGEM_LIB_DIR "/libpesagem-abate.so");

QWidget* janelaVisivel(const QString& titulo) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == titulo && w->isVisible()) return w;
    return nullptr;
}

class BibliotecaReal : public teste::TesteHospedeiro {};
PESAGEM_AMBOS_BANCOS(BibliotecaReal);
}  // namespace

TEST_P(BibliotecaReal, sessaoDoHospedeiroTelaNaoModalLibExitEDescarga) {
    inserir("*BDE*USER NAME", "gravada", 1);
    QPointer<QWidget> tela;
    {
        BibliotecaEstacao so(kArquivo);
        {
            db::Transacao t(*hospedeiro);
            inserir("*BDE*LANGUAGE", "3", 2);
            inserir("OUTRA", "x", 3);
            so.DBSync(0, handle(), 0);
            // Read and deleted inside the host's transaction, the row without the prefix kept.
            EXPECT_EQ(nomesNaTabela(), QStringList{"OUTRA"});
        }
        EXPECT_EQ(nomesNaTabela(), QStringList{"*BDE*USER NAME"});

        so.Ex_F_PesagemAbateNovo(0, 0);
        tela = janelaVisivel("Slaughter Weighing");  // in the host's language 3
        ASSERT_NE(tela, nullptr);
        so.LibExit();
        EXPECT_FALSE(tela.isNull());  // LibExit does not free a non-modal screen
    }
    EXPECT_TRUE(hospedeiro->conexao().isOpen());
    EXPECT_EQ(nomesNaTabela(), QStringList{"*BDE*USER NAME"});
    // Unloaded by the host, the library stays mapped, and the screen with it...
    void* mapeada = dlopen(PESAGEM_LIB_DIR "/libpesagem-abate.so", RTLD_LAZY | RTLD_NOLOAD);
    EXPECT_NE(mapeada, nullptr);
    if (mapeada) dlclose(mapeada);
    EXPECT_FALSE(tela.isNull());
    // ...until the host loads it again and calls it: a fresh start, which frees what the old
    // load still owned, as unloading it would have.
    BibliotecaEstacao deNovo(kArquivo);
    deNovo.DBSync(0, handle(), 0);
    EXPECT_TRUE(tela.isNull());
    deNovo.Ex_F_PesagemAbateNovo(0, 0);
    EXPECT_NE(janelaVisivel("Pesagem Abate"), nullptr);
    deNovo.LibExit();
}

TEST_P(BibliotecaReal, telaModalFechadaEDestruida) {
    BibliotecaEstacao so(kArquivo);
    so.DBSync(0, handle(), 0);
    QPointer<QWidget> tela;
    FechadorModal fechador([&](QWidget* w) { tela = w; });
    so.Ex_F_PesagemAbateNovo(0, 1);
    EXPECT_EQ(fechador.titulos, QStringList{"Pesagem Abate"});
    EXPECT_TRUE(tela.isNull());
    so.LibExit();
}

TEST_P(BibliotecaReal, conexaoInvalidaDaUmErroClaroSemTocarNoHospedeiro) {
    BibliotecaEstacao so(kArquivo);
    db::Transacao t(*hospedeiro);
    inserir("*BDE*LANGUAGE", "3", 1);
    FechadorModal fechador;
    QSqlDatabase fechada;
    so.DBSync(0, nullptr, 0);
    so.DBSync(0, &fechada, 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(fechador.textos.size(), 2);
    EXPECT_TRUE(fechador.textos[0].startsWith("DBSync: ")) << fechador.textos[0].toStdString();
    EXPECT_TRUE(fechador.textos[1].contains("não está aberta")) << fechador.textos[1].toStdString();
    EXPECT_EQ(nomesNaTabela(), QStringList{"*BDE*LANGUAGE"});
    t.commit();
    so.LibExit();
}
