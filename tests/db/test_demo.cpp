// The demo plant day: what the station needs is there, and a seed gives the same day everywhere.
#include <gtest/gtest.h>

#include <QFile>
#include <QUuid>

#include "demo.h"
#include "erros.h"
#include "fixture.h"

using namespace pesagem;
using teste::TesteBanco;

namespace {
db::OpcoesDemo opcoes(int animais) {
    db::OpcoesDemo o;
    o.animais = animais;
    o.semente = 42;
    o.data = QDate(2026, 12, 15);
    o.estacao = "BALANCA01";
    return o;
}

// Every row of the day's kill sequence as text, in key order.
QStringList retrato(db::TDatabase& c) {
    db::TQuery q(
        c, {},
        "SELECT r.sequencia_abate, r.id_lote_abate, r.sexo, r.id_especie, r.id_tipificacao,"
        " r.id_tipificacao_b, r.classificado_dif, hora_texto(r.data_classificacao) AS h,"
        " l.numero_lote, (SELECT SUM(quantidade) FROM lote_abate_curral c"
        " WHERE c.id_lote_abate = l.id_lote_abate) AS cab"
        " FROM registro_abate r JOIN lote_abate l ON l.id_lote_abate = r.id_lote_abate"
        " ORDER BY r.id_registro_abate");
    q.Open();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList l;
        for (const QString& campo : q.campos()) l << q.asString(campo);
        linhas << l.join('|');
    }
    return linhas;
}
}  // namespace

class Demo : public TesteBanco {};
PESAGEM_AMBOS_BANCOS(Demo);

TEST_P(Demo, diaComLadosClassificadosLotesAbertosEEstacao) {
    db::criarDemo(conexao(), opcoes(50));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM registro_abate WHERE classificado = 1 AND data_abate = :d"
                    " AND data_pesagem_banda_a IS NULL",
                    {{"d", QDate(2026, 12, 15)}})
                  .toInt(),
              50);
    EXPECT_GT(valor("SELECT COUNT(*) FROM lote_abate WHERE data_encerramento IS NULL AND data = :d",
                    {{"d", QDate(2026, 12, 15)}})
                  .toInt(),
              0);
    // Pens hold exactly the animals of their lots.
    EXPECT_EQ(valor("SELECT SUM(quantidade) FROM lote_abate_curral").toInt(), 50);
    EXPECT_EQ(valor("SELECT i.ip_porta FROM parametro_balanca p JOIN parametro_balanca_item i"
                    " ON i.id_parametro_balanca = p.id_parametro_balanca"
                    " WHERE p.estacao = 'BALANCA01' AND p.codigo_empresa = 1")
                  .toInt(),
              4001);
    // Weight classes cover every total a carcass can weigh, once, and nothing beyond it.
    const struct {
        double peso;
        int boi, vaca;
    } totais[] = {{0.0, 1, 1},   {150.0, 1, 1}, {239.999, 1, 1}, {240.0, 1, 1},  {555.5, 1, 1},
                  {650.0, 1, 1}, {650.1, 1, 0}, {700.1, 0, 0},   {99999.9, 0, 0}};
    for (const auto& t : totais)
        for (auto [especie, classes] : {std::pair{1, t.boi}, std::pair{2, t.vaca}})
            EXPECT_EQ(valor("SELECT COUNT(*) FROM classificacao_pesagem WHERE id_especie_gado = :e"
                            " AND codigo_empresa = 1 AND ativo = 1 AND peso_inicial <= :p AND :p "
                            "<= peso_final",
                            {{"e", especie}, {"p", t.peso}})
                          .toInt(),
                      classes)
                << t.peso << " " << especie;
    // A second day for the same date is refused, and leaves nothing behind.
    EXPECT_THROW(db::criarDemo(conexao(), opcoes(10)), Erro);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM registro_abate").toInt(), 50);
}

// The API password of the registry, written when the API is registered and again when it is
// updated, reaches its row but never a statement's text: the test server logs every statement.
TEST_P(Demo, senhaDaApiNaoViajaNoTextoDosComandos) {
    const QString senha = "API-" + QUuid::createUuid().toString(QUuid::WithoutBraces) + "\\'\t";
    db::RastreabilidadeDemo r;
    r.senha = senha + "primeira";
    db::registrarRastreabilidadeDemo(conexao(), r);
    EXPECT_EQ(valor("SELECT senha FROM integracao_api WHERE nome = 'ECOTRACE'").toString(),
              r.senha);
    r.senha = senha + "segunda";
    db::registrarRastreabilidadeDemo(conexao(), r);
    EXPECT_EQ(valor("SELECT senha FROM integracao_api WHERE nome = 'ECOTRACE'").toString(),
              r.senha);
    if (GetParam() != teste::TipoBanco::PostgreSQL) return;
    QFile log(qEnvironmentVariable("PESAGEM_TEST_PG_LOG"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "run through scripts/test.sh";
    const QByteArray texto = log.readAll();
    EXPECT_TRUE(texto.contains("integracao_api"));  // the log does hold this test's statements
    EXPECT_FALSE(texto.contains(senha.left(40).toUtf8()));
}

TEST(DemoEntreBancos, mesmaSementeMesmoDiaNosDoisBancos) {
    QList<QStringList> dias;
    for (auto tipo : {teste::TipoBanco::SQLite, teste::TipoBanco::PostgreSQL}) {
        teste::BancoTeste banco(tipo);
        TDataModule_Library modulo("/nonexistent");
        banco.apontar(modulo.Database1);
        db::criarDemo(modulo.Database1, opcoes(120));
        dias << retrato(modulo.Database1);
    }
    ASSERT_EQ(dias[0].size(), 120);
    EXPECT_EQ(dias[0], dias[1]);
}
