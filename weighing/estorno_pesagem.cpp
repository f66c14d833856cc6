// Reversal of the newest side weighed on the day.
#include "controlador_pesagem.h"
#include "erros.h"
#include "interface_usuario.h"
#include "transacao.h"

namespace pesagem {

double ControladorPesagemAbate::buscarContaCorrente(double idCarcacaPesagem) {
    db::TQuery q(db_, "qryBuscaContaCorrente",
                 "SELECT sequencial_conta_corrente FROM conta_corrente_produto"
                 " WHERE id_carcaca_pesagem = :id ORDER BY sequencial_conta_corrente");
    q.setParam("id", idCarcacaPesagem);
    q.Open();
    return q.IsEmpty() ? 0 : q.asFloat("sequencial_conta_corrente");
}

void ControladorPesagemAbate::excluirContaCorrente(double sequencial) {
    db::TQuery q(db_, "qryExcluiContaCorrente",
                 "DELETE FROM conta_corrente_produto WHERE sequencial_conta_corrente = :s"
                 " AND NOT EXISTS (SELECT 1 FROM carcaca_pesagem c"
                 " WHERE c.sequencial_conta_corrente1 = :s OR c.sequencial_conta_corrente2 = :s)");
    q.setParam("s", sequencial);
    q.ExecSQL();
}

// The side's row undone in one transaction, its cancellation queued for the traceability service
// with it; false when the carcass's other side has no weight class for what is left.
bool ControladorPesagemAbate::estornarLado(double id, bool ladoA) {
    db::Transacao t(db_);
    const QString data = ladoA ? "data_pesagem_banda_a" : "data_pesagem_banda_b";
    if (consultas_.Q_UltimoPeso.asInteger("POSSUI_DUAS_BANDAS") != 2)
        excluirCarcaca(id, data);
    else if (!retirarBanda(id, ladoA, data))
        return false;
    // In the block: a reversal that is abandoned or fails tells the service nothing.
    ecoTrace_.cancelarPeso(consultas_.Q_LoteAbate, dataAbate_,
                           consultas_.Q_UltimoPeso.asString("BANDA"),
                           consultas_.Q_UltimoPeso.asInteger("SEQUENCIA_ABATE"), id);
    t.commit();
    return true;
}

// The carcass's only side: its kill-sequence stamp and the carcass row go.
void ControladorPesagemAbate::excluirCarcaca(double id, const QString& data) {
    db::TQuery r(db_, {},
                 "UPDATE registro_abate SET " + data + " = NULL WHERE id_carcaca_pesagem = :id");
    r.setParam("id", id);
    r.ExecSQL();
    db::TQuery c(db_, {}, "DELETE FROM carcaca_pesagem WHERE id_carcaca_pesagem = :id");
    c.setParam("id", id);
    c.ExecSQL();
}

// One side of two: its weight goes and the carcass is classified by the other side alone.
bool ControladorPesagemAbate::retirarBanda(double id, bool ladoA, const QString& data) {
    const double resto =
        consultas_.Q_UltimoPeso.asFloat("PESO_TOTAL") - consultas_.Q_UltimoPeso.asFloat("PESO");
    consultas_.Q_ClassifPeso.setParam("PESO_TOTAL", resto <= 0 ? 0.1 : resto);
    consultas_.Q_ClassifPeso.setParam("ID_ESPECIE_GADO",
                                      consultas_.Q_UltimoPeso.valor("ID_ESPECIE_GADO"));
    consultas_.Q_ClassifPeso.setParam("CODIGO_EMPRESA", codigoEmpresa_);
    consultas_.Q_ClassifPeso.Open();
    if (consultas_.Q_ClassifPeso.IsEmpty()) {
        ui_.mensagem(tr("Pesagem Abate"),
                     tr("Atenção! Não foi Localizado a Classificação de Pesagem!"),
                     TipoMensagem::Erro);
        return false;
    }
    db::TQuery c(db_, {},
                 QString("UPDATE carcaca_pesagem SET %1 = 0, %2 = NULL, "
                         "id_classificacao_pesagem = :classe"
                         " WHERE id_carcaca_pesagem = :id")
                     .arg(ladoA ? "peso1" : "peso2",
                          ladoA ? "sequencial_conta_corrente1" : "sequencial_conta_corrente2"));
    c.setParam("classe", consultas_.Q_ClassifPeso.valor("ID_CLASSIFICACAO_PESAGEM"));
    c.setParam("id", id);
    c.ExecSQL();
    db::TQuery r(db_, {},
                 "UPDATE registro_abate SET " + data + " = NULL WHERE id_carcaca_pesagem = :id");
    r.setParam("id", id);
    r.ExecSQL();
    return true;
}

void ControladorPesagemAbate::btnEstornarClick() {
    struct Atualizar {  // always: the lists refresh, also after No, nothing to reverse or a failure
        ControladorPesagemAbate& c;
        ~Atualizar() {
            try {
                c.carregarProximaCarcaca();
                c.abrirGridPrincipal();
            } catch (...) {
            }
            c.emit estadoMudou();
        }
    };
    if (!ui_.pergunta(tr("Pesagem Abate"), tr("Deseja estornar a ultima pesagem?"))) {
        Atualizar atualizar{*this};
        return;
    }
    Atualizar atualizar{*this};
    confirmouPesagem_ = false;
    pausa_leitura = true;
    if (pesando()) btnIniciarPesagemClick();

    consultas_.Q_UltimoPeso.setParam("DATA_ABATE", dataAbate_);
    consultas_.Q_UltimoPeso.setParam("CODIGO_EMPRESA", codigoEmpresa_);
    consultas_.Q_UltimoPeso.Open();
    if (consultas_.Q_UltimoPeso.IsEmpty()) {
        ui_.mensagem(tr("Pesagem Abate"),
                     tr("Atenção! Não foi possível localizar pesagens realizadas por esta Estação "
                        "de Trabalho ou não foi realizada nenhuma pesagem."),
                     TipoMensagem::Erro);
        return;
    }
    const double id = consultas_.Q_UltimoPeso.asFloat("ID_CARCACA_PESAGEM");
    const bool ladoA = consultas_.Q_UltimoPeso.asString("BANDA") == "A";
    const double conta = buscarContaCorrente(id);
    if (!estornarLado(id, ladoA)) return;
    if (ultimoLado_ && ultimoLado_->idCarcaca == id &&
        ultimoLado_->banda == consultas_.Q_UltimoPeso.asString("BANDA"))
        ultimoLado_.reset();  // its label would no longer be the one printed
    ecoTrace_.acordar();
    emit ladoEstornado(consultas_.Q_UltimoPeso.asInteger("SEQUENCIA_ABATE"),
                       consultas_.Q_UltimoPeso.asString("BANDA"));
    if (conta > 0) excluirContaCorrente(conta);
}

}  // namespace pesagem
