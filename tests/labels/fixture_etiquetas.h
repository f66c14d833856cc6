/*
 * Lets a test follow one print from the layout rows in the database to the bytes that reach the
 * port. SetUp writes the company and workstation rows and then builds the printer; the test adds a
 * layout, starts its request from pedido and prints, then reads back the port's file, the layout's
 * stamp and the boxes shown. porta turns a name into a path in a temporary directory, so impresso
 * must get the same name as the request did. Boxes pile up in ui until the test clears them.
 */
#pragma once
// A plant database with the station's workstation row, layouts written by the test, the label
// printer on the module's connection, and a recording user interface.
#include <QTemporaryDir>
#include <memory>

#include "apoio_impressora.h"
#include "consulta.h"
#include "fixture.h"
#include "formatos.h"
#include "funcoes.h"
#include "impressao_etiqueta.h"
#include "interface_gravada.h"

namespace pesagem::teste {

struct CampoTeste {
    const char* tipo;  // "V", "U" or constant
    QString conteudo;
    // Pads the value with blanks on the right: "LOTE" with 6 prints as "LOTE" and two blanks. 0
    // leaves the length alone.
    int tamanho = 0;
    QString formato = {};
    int eliminaEspaco = 0;
};

struct RegistroTeste {
    int ordem;
    int fixo;
    QList<CampoTeste> campos;
};

class TesteEtiquetas : public TesteBanco {
protected:
    void SetUp() override {
        TesteBanco::SetUp();
        definirFormatoDataCurta("dd/MM/yyyy");
        inserir("empresa", {{"codigo_empresa", 1}, {"razao_social", "Frigorífico Teste"}});
        inserir("parametro_balanca", {{"id_parametro_balanca", 7},
                                      {"codigo_empresa", 1},
                                      {"estacao", nomeEstacao()},
                                      {"resolucao_impressora_zebra", "1"}});
        impressora = std::make_unique<TImprimeEtqClass>("Data_Base", ui);
        // The slash at the end matters: file names are appended to this string as it is. The
        // folder itself is not created here.
        impressora->PastaTemporaria = pasta.filePath("TELUM") + "/";
        impressora->prazos = {500, 1000};
    }
    void TearDown() override {
        // The printer goes before the base fixture takes down what it set up, the reverse of the
        // order in SetUp.
        impressora.reset();
        TesteBanco::TearDown();
    }
    void layoutTemplate(int id, const QString& sql, const QString& zpl203,
                        const QString& zpl300 = {}, int ativo = 1) {
        inserir("layout_exp", {{"id_layout_exp", id},
                               {"descricao", QString("MODELO %1").arg(id)},
                               {"sql", sql},
                               {"ativo", ativo},
                               {"novo_layout", 1},
                               {"layout_etiqueta", zpl203},
                               {"layout_etiqueta_300dpi", zpl300},
                               {"layout_etiqueta_600dpi", "^XA600^XZ"}});
    }
    // Row ids are built from the layout's: register 2 of layout 30 is 3002 and its third field
    // 300203. Orders must stay below 100, or ids run into the next layout's: register 101 of
    // layout 30 would be 3101, register 1 of layout 31.
    void layoutRegistro(int id, const QString& sql, const QList<RegistroTeste>& registros,
                        int ativo = 1) {
        inserir("layout_exp", {{"id_layout_exp", id},
                               {"descricao", QString("REGISTROS %1").arg(id)},
                               {"sql", sql},
                               {"ativo", ativo}});
        for (const RegistroTeste& r : registros) {
            const int idRegistro = id * 100 + r.ordem;
            inserir("layout_exp_registro", {{"id_layout_exp_registro", idRegistro},
                                            {"id_layout_exp", id},
                                            {"ordem", r.ordem},
                                            {"fixo", r.fixo}});
            int ordem = 0;
            for (const CampoTeste& c : r.campos) {
                ++ordem;
                inserir("layout_exp_campo", {{"id_layout_exp_campo", idRegistro * 100 + ordem},
                                             {"id_layout_exp_registro", idRegistro},
                                             {"ordem", ordem},
                                             {"tipo", c.tipo},
                                             {"formato", c.formato},
                                             {"tamanho", c.tamanho},
                                             {"conteudo", c.conteudo},
                                             {"elimina_espaco_vazio", c.eliminaEspaco}});
            }
        }
    }
    TEtiqueta pedido(int layout, const QString& porta) const {
        TEtiqueta e;
        e.idLayoutImpressao = layout;
        e.portaImpressora = porta;
        e.numeroCaixa = "ISENTO";
        return e;
    }
    QString porta(const QString& nome) const { return pasta.filePath(nome); }
    QByteArray impresso(const QString& nome) const { return lerArquivo(porta(nome)); }
    bool carimbado(int layout) {
        return !valor("SELECT data_utilizacao FROM layout_exp WHERE id_layout_exp = :i",
                      {{"i", layout}})
                    .isNull();
    }
    QStringList textos() const {
        QStringList l;
        for (const auto& c : ui.caixas) l << c.texto;
        return l;
    }

    QTemporaryDir pasta;
    InterfaceGravada ui;
    // Declared after ui so that it is destroyed first: the printer shows its boxes there.
    std::unique_ptr<TImprimeEtqClass> impressora;
};

}  // namespace pesagem::teste
