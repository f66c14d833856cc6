/*
 * SetUp inserts the fixed reference rows and then opens the queries on the same connection. A test
 * adds its own rows through lote, animal and carcaca, in that order, since each takes an id given
 * to the one before. Each helper holds a full set of column defaults and lets the case replace or
 * add columns through com, so a test spells out only the values it is about. The caller picks the
 * ids and the helpers derive others from them, so ids must not repeat within a test. A weighing is
 * spread over two tables: carcaca inserts the weights and then updates the row that animal made.
 */
#pragma once
// A small plant for the query tests: one company, production lines 1 and 2, species (one of them
// weighed as a whole), typings for normal, rendering and DIF sides, weight classes; and helpers
// that add lots, animals of the kill sequence and carcass weighings with only what a case needs.
#include <QDate>
#include <QDateTime>
#include <QTime>

#include "consultas_pesagem.h"
#include "fixture.h"

namespace pesagem::teste {

using Valores = QList<QPair<QString, QVariant>>;

// A derived fixture that overrides SetUp must call this one before adding rows, because lots,
// animals and weighings use the ids that criarPlanta inserts.
class PlantaConsultas : public TesteBanco {
protected:
    void SetUp() override {
        TesteBanco::SetUp();
        criarPlanta();
        // Built from the connection, so it has to come after the base SetUp; the plant rows are
        // already in place by then.
        consultas = std::make_unique<ConsultasPesagem>(conexao());
    }
    void TearDown() override {
        // The queries were built on the base's connection, so they are destroyed before the base
        // tears down.
        consultas.reset();
        TesteBanco::TearDown();
    }

    // A fixed day keeps the rows and the expected figures independent of the clock; the same value
    // must be passed as the day parameter of a query.
    static QDate dia() { return QDate(2026, 3, 10); }
    static QDateTime hora(int h, int m, int s = 0) { return QDateTime(dia(), QTime(h, m, s)); }

    // Defaults overridden by the case's own values.
    static Valores com(Valores padrao, const Valores& proprios) {
        // padrao is a copy, so the caller's list stays as it was. A column already present is
        // replaced where it stands, and a new one goes to the end: data_encerramento, which lote
        // does not set, becomes one more column of the insert. If proprios names a column twice,
        // the last value wins. Names are compared exactly, so a different letter case would count
        // as a new column.
        for (const auto& [c, v] : proprios) {
            bool achou = false;
            for (auto& p : padrao)
                if (p.first == c) p.second = v, achou = true;
            if (!achou) padrao.append({c, v});
        }
        return padrao;
    }

    // A lot with its own purchase order (same key) and pens; linha may be null.
    void lote(int id, const QVariant& linha, const QList<int>& currais,
              const Valores& proprios = {}, const Valores& ordemPropria = {}) {
        // The production line is stored on the order and not on the lot, so a query by line has to
        // go through id_ordem_compra_gado. ordemPropria changes this row, proprios the lot below.
        inserir("ordem_compra_gado", com({{"id_ordem_compra_gado", id},
                                          {"codigo_empresa", 1},
                                          {"id_entidade_proprietario", 10},
                                          {"id_entidade_acessor", 20},
                                          {"id_linha_producao", linha}},
                                         ordemPropria));
        // The lot's number and sequence both follow its id, so lot 1 is L-1 with sequence 1. There
        // is no closing date unless the case adds one.
        inserir("lote_abate", com({{"id_lote_abate", id},
                                   {"numero_lote", QString("L-%1").arg(id)},
                                   {"sequencia", id},
                                   {"data", dia()},
                                   {"id_ordem_compra_gado", id},
                                   {"id_destino_abate", 1},
                                   {"qtde_graxa_boi", 0},
                                   {"qtde_graxa_vaca", 0}},
                                  proprios));
        // One row per pen: lot 1 with {6, 4} gets rows 10 and 11 and 10 heads in all. With more
        // than ten pens the ids would run into the next lot's, as 1 * 10 + 10 is also lot 2's
        // first. An empty list inserts nothing, which leaves the lot without a head count.
        for (int c = 0; c < currais.size(); ++c)
            inserir("lote_abate_curral", {{"id_lote_abate_curral", id * 10 + c},
                                          {"id_lote_abate", id},
                                          {"curral", QString("C%1").arg(c)},
                                          {"quantidade", currais[c]}});
    }

    // An animal classified at 08:00 with both sides waiting; side B has typing 4 and quality 2
    // of its own, which only count when sides are classified apart.
    void animal(int id, int lote, const Valores& proprios = {}) {
        // The carcass id and the side dates are not set here; carcaca fills them in later. Storage
        // addresses come from the id, so animal 7 has 107 for side A and 207 for side B, and the
        // two ranges stay apart while ids are below 101.
        inserir("registro_abate", com({{"id_registro_abate", id},
                                       {"id_lote_abate", lote},
                                       {"sequencia_abate", id},
                                       {"data_abate", dia()},
                                       {"classificado", 1},
                                       {"classificado_banda_b", 0},
                                       {"classificado_dif", 0},
                                       {"classificado_dif_banda_b", 0},
                                       {"data_classificacao", hora(8, 0)},
                                       {"id_especie", 1},
                                       {"sexo", "M"},
                                       {"id_tipificacao", 1},
                                       {"id_tipificacao_b", 4},
                                       {"id_tipificacao_carcaca", 1},
                                       {"id_qualidade", 1},
                                       {"id_qualidade_b", 2},
                                       {"id_endereco_almoxarifado", 100 + id},
                                       {"id_endereco_almoxarifado_b", 200 + id},
                                       {"cracha", QString("C%1").arg(id)}},
                                      proprios));
    }

    // A carcass weighing of the lot, tied to kill-sequence row `registro` with the given side
    // dates (null: side not weighed).
    void carcaca(int id, int lote, int registro, const QVariant& dataA, const QVariant& dataB,
                 const Valores& proprios) {
        // Weights, carcass numbers and sequences start at 0. The typing of side B and the weight
        // class have no default, so a case whose figures depend on them must pass
        // id_tipificacao_gado_b and id_classificacao_pesagem.
        inserir("carcaca_pesagem", com({{"id_carcaca_pesagem", id},
                                        {"id_lote_abate", lote},
                                        {"id_especie_gado", 1},
                                        {"carcaca1", 0},
                                        {"carcaca2", 0},
                                        {"peso1", 0},
                                        {"peso2", 0},
                                        {"sequencia1", 0},
                                        {"sequencia2", 0},
                                        {"id_qualidade_carcaca", 1},
                                        {"id_tipificacao_gado", 1},
                                        {"id_tipificacao_carcaca", 1},
                                        {"impresso", 0},
                                        {"local_pesagem_dif", "B"}},
                                       proprios));
        // The side dates belong to the kill-sequence row, which must already exist, or the update
        // changes nothing and the weighing stays unlinked. With both dates null the link is still
        // made, which gives a carcass row with no side weighed.
        executar(
            "UPDATE registro_abate SET id_carcaca_pesagem = :c, data_pesagem_banda_a = :a,"
            " data_pesagem_banda_b = :b WHERE id_registro_abate = :r",
            {{"c", id}, {"a", dataA}, {"b", dataB}, {"r", registro}});
    }

    // A pointer, because the connection it needs is there only once the base SetUp has run.
    std::unique_ptr<ConsultasPesagem> consultas;

private:
    void criarPlanta() {
        inserir("empresa", {{"codigo_empresa", 1}, {"razao_social", "FRIGORÍFICO TESTE"}});
        inserir("parametros", {{"codigo_empresa", 1},
                               {"utiliza_desclassificacao_banda", 0},
                               {"modo_classificacao_final", 0},
                               {"tara_pesagem_carcaca", 1.5}});
        for (int l : {1, 2}) inserir("linha_producao", {{"id_linha_producao", l}});
        inserir("entidade", {{"id_entidade", 10}, {"nome", "JOÃO PECUARISTA"}});
        inserir("entidade", {{"id_entidade", 20}, {"nome", "ASSESSOR"}});
        struct Especie {
            int id;
            const char* nome;
            const char* sexo;
            const char* pesagem;
        };
        // BÚFALO is the species weighed as a whole, marked U where the others have D. Each species
        // is its own group, since the group id repeats the species id.
        for (const Especie& e : {Especie{1, "BOI", "M", "D"}, Especie{2, "VACA", "F", "D"},
                                 Especie{3, "BÚFALO", "M", "U"}})
            inserir("especie_gado", {{"id_especie_gado", e.id},
                                     {"descricao", e.nome},
                                     {"sexo", e.sexo},
                                     {"peso_minimo", 50},
                                     {"pesagem", e.pesagem},
                                     {"id_grupo_especie", e.id}});
        struct Tipo {
            int id;
            const char* nome;
            int graxaria, dif;
        };
        // Each special typing sets one flag only: 2 is rendering, 3 is DIF, and 4 alone has
        // gera_quarteio_virtual, which is null rather than 0 in the others. The sigla is the first
        // three characters of the name, such as NOR.
        for (const Tipo& t : {Tipo{1, "NORMAL", 0, 0}, Tipo{2, "GRAXARIA", 1, 0},
                              Tipo{3, "LINHA DIF", 0, 1}, Tipo{4, "EXPORTAÇÃO", 0, 0}})
            inserir("tipificacao_gado", {{"id_tipificacao_gado", t.id},
                                         {"descricao", t.nome},
                                         {"sigla", QString(t.nome).left(3)},
                                         {"graxaria", t.graxaria},
                                         {"pesagem_carcaca_dif", t.dif},
                                         {"gera_quarteio_virtual", t.id == 4 ? 1 : QVariant()}});
        inserir("qualidade_carcaca", {{"id_qualidade_carcaca", 1}, {"descricao", "PRIMEIRA"}});
        inserir("qualidade_carcaca", {{"id_qualidade_carcaca", 2}, {"descricao", "SEGUNDA"}});
        inserir("tipificacao_carcaca", {{"id_tipificacao_carcaca", 1}, {"descricao", "NOVILHO"}});
        inserir("destino_abate", {{"id_destino_abate", 1}, {"sigla", "SIF"}});
        inserir("destino_abate", {{"id_destino_abate", 2}, {"sigla", "UE"}});
        inserir("nomenclatura_abate", {{"id_nomenclatura_abate", 1}, {"nomenclatura", "LINHA 1"}});
        inserir("nomenclatura_abate", {{"id_nomenclatura_abate", 2}, {"nomenclatura", "LINHA 2"}});
        struct Classe {
            int id, especie;
            const char* nome;
            double de, ate;
            int ativo;
        };
        // BOI splits at 240 kg: 239.999 is still class 1 and 240 is class 2. Classes 5 and 6 are
        // inactive and overlap active classes of the same species, so a lookup by weight that
        // ignored ativo would find more than one. A weighing can still be given an inactive class
        // by id.
        for (const Classe& c :
             {Classe{1, 1, "BOI LEVE", 0, 239.999, 1}, Classe{2, 1, "BOI PESADO", 240, 9999, 1},
              Classe{3, 2, "VACA", 0, 9999, 1}, Classe{4, 3, "BÚFALO", 0, 9999, 1},
              Classe{5, 2, "SEM PESO", 0, 9999, 0}, Classe{6, 1, "BOI ANTIGA", 0, 9999, 0}})
            inserir("classificacao_pesagem", {{"id_classificacao_pesagem", c.id},
                                              {"descricao", c.nome},
                                              {"peso_inicial", c.de},
                                              {"peso_final", c.ate},
                                              {"codigo_empresa", 1},
                                              {"id_especie_gado", c.especie},
                                              {"renegociar", 0},
                                              {"ativo", c.ativo}});
    }
};

}  // namespace pesagem::teste
