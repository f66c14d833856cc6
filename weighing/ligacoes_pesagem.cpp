// The screen and its database link: the loss said once, weighing kept, and once the connection is
// back the operator told whether a recording the loss caught was stored.
#include "conexao.h"
#include "consulta.h"
#include "controlador_pesagem.h"
#include "erros.h"
#include "etiquetas_estacao.h"
#include "guarda.h"
#include "interface_usuario.h"

namespace pesagem {

// Runs when the watcher reports the loss, and only tells the operator why. A full disk is asked
// about first, then a busy database, and whatever is neither counts as a lost connection;
// gravacaoInterrompida tests the causes in the same order. A recording already pending is left
// untouched for bancoRestabelecido.
void ControladorPesagemAbate::bancoPerdido() {
    if (db_.semEspaco())
        return exibirMensagem(true, tr("Disco cheio: o banco de dados não tem espaço para gravar "
                                       "(%1); a pesagem continua quando houver espaço.")
                                        .arg(db_.destino()));
    if (db_.ocupado())
        return exibirMensagem(true, tr("Banco de dados ocupado por outro processo (%1); a pesagem "
                                       "continua quando ele for liberado.")
                                        .arg(db_.motivoPerda()));
    exibirMensagem(true, tr("Conexão com o banco de dados perdida (%1); tentando reconectar. A "
                            "pesagem continua quando ela voltar.")
                             .arg(db_.destino()));
}

// Settles the interrupted recording first, if there is one, and only then reads the list again.
// The reading is needed even when no other station weighed: a loss right after the commit keeps
// gravar from refreshing the list, which would still offer the side just stored.
void ControladorPesagemAbate::bancoRestabelecido() {
    exibirMensagem(false, tr("Conexão com o banco de dados restabelecida."));
    if (gravacaoPendente_) {
        // A copy, because the pending entry is cleared below while its values are still needed for
        // the messages and the signal.
        const GravacaoInterrompida g = *gravacaoPendente_;
        bool gravou = g.gravou;
        // With gravou set the commit is known to have returned, so nothing has to be asked. A key
        // of 0 means the loss came before gravarLinha had obtained the carcass key, hence before
        // any commit.
        if (!gravou && g.idCarcaca != 0) {
            // The recording is whole or absent: it was stored exactly when the side's stamp
            // points to the carcass row this recording wrote.
            db::TQuery q(db_, "qryGravacaoInterrompida",
                         "SELECT id_carcaca_pesagem, data_pesagem_banda_a, data_pesagem_banda_b"
                         " FROM registro_abate WHERE id_registro_abate = :id");
            q.setParam("id", g.idRegistroAbate);
            q.Open();
            // Both sides share one carcass row, so the key alone proves nothing: with side A
            // stored earlier as carcass 500 and the loss during side B, id_carcaca_pesagem is
            // already 500 and only the empty data_pesagem_banda_b tells that B was not stored.
            gravou = !q.IsEmpty() &&
                     !q.isNull(g.banda == "A" ? "data_pesagem_banda_a" : "data_pesagem_banda_b") &&
                     q.asFloat("id_carcaca_pesagem") == g.idCarcaca;
        }
        // A side stored whose label step the loss cut short gets its label now.
        const QString falhaEtiqueta =
            gravou && !g.etiquetou
                ? imprimirEtiquetasLado(g.idCarcaca, g.banda, g.cracha, g.sequencia)
                : QString();
        // Cleared only after the query: if that throws because the database is lost again, the
        // entry stays and the next call can still settle it.
        gravacaoPendente_.reset();
        const QString lado = tr("lado %1 da sequência %2 (%3 kg)")
                                 .arg(g.banda)
                                 .arg(g.sequencia)
                                 .arg(QString::number(g.peso, 'f', 1));
        if (gravou) {
            // From here on, what gravar does after a commit and the loss cut short. Frames left in
            // the log buffer would be written into the next carcass's scale log.
            stringbalanca.clear();
            stringbalancaLog.clear();
            vIgnorarInteracoesBufferBalanca = 0;
            confirmouPesagem_ = true;
            sinalizarOk();
            exibirMensagem(false,
                           tr("A pesagem do %1 foi gravada antes da queda da conexão.").arg(lado));
            // Taken from the saved entry, not from the list, and set before the signal as in
            // gravar, so that a directly connected slot already finds this side as the last one.
            ultimoLado_ = LadoPesado{g.idCarcaca, g.banda, g.sequencia, g.lote, g.cracha};
            emit ladoGravado(g.lote, g.sequencia, g.banda, g.peso, qint64(g.idCarcaca));
            if (!falhaEtiqueta.isEmpty()) etiquetaFalhou(g.banda, g.sequencia, falhaEtiqueta);
        } else if (g.ocupado || g.semEspaco) {
            // A passing lock or full disk: the carcass still on the scale is recorded with its
            // next stable reading.
            exibirMensagem(false, (g.semEspaco ? tr("Há espaço no disco de novo. A pesagem do %1 "
                                                    "não foi gravada; a carcaça é pesada "
                                                    "novamente.")
                                               : tr("Banco de dados liberado. A pesagem do %1 não "
                                                    "foi gravada; a carcaça é pesada novamente."))
                                      .arg(lado));
        } else {
            // After a real loss of connection the operator is told by an error message to weigh
            // the carcass again; gravacaoInterrompida did not call armar() in this case.
            sinalizarErro();
            ui_.mensagem(QStringLiteral("Pesagem Abate"),
                         tr("A pesagem do %1 não foi gravada: a conexão com o banco de dados "
                            "caiu antes de concluí-la. Pese esta carcaça novamente.")
                             .arg(lado),
                         TipoMensagem::Erro);
        }
    }
    // Other stations may have weighed meanwhile.
    carregarProximaCarcaca();
    abrirGridPrincipal();
}

// Called by gravar when the connection fails during a recording. Keeps what bancoRestabelecido
// needs to find out and report the outcome, tells the operator, and lets the weighing go on.
void ControladorPesagemAbate::gravacaoInterrompida(double idCarcaca, double peso, bool gravou,
                                                   bool etiquetou) {
    GravacaoInterrompida g;
    // The side is copied now because the list may be read again or moved before the database is
    // back. When the loss strikes inside the transaction, the current row is the side bloquearLado
    // settled on, which may be a later one than gravar was asked for.
    g.idRegistroAbate = consultas_.Q_ProxRegistroAbate.asFloat("ID_REGISTRO_ABATE");
    g.banda = consultas_.Q_ProxRegistroAbate.asString("BANDA");
    g.lote = consultas_.Q_ProxRegistroAbate.asString("NUMERO_LOTE");
    g.cracha = consultas_.Q_ProxRegistroAbate.asString("CRACHA");
    g.sequencia = consultas_.Q_ProxRegistroAbate.asInteger("SEQUENCIA_ABATE");
    g.idCarcaca = idCarcaca;
    g.peso = peso;
    // False does not prove that the side is missing: the commit may have been carried out and only
    // its answer lost.
    g.gravou = gravou;
    g.etiquetou = etiquetou;
    // Saved with the entry so that bancoRestabelecido chooses its message by the cause at the time
    // of the failure, not by what db_ reports once it is back.
    g.ocupado = db_.ocupado();
    g.semEspaco = db_.semEspaco();
    gravacaoPendente_ = g;
    if (g.semEspaco) {
        armar();
        exibirMensagem(true, tr("Disco cheio: não há espaço para gravar o lado %1 da sequência %2 "
                                "no banco de dados (%3); nada foi gravado. A pesagem continua "
                                "quando houver espaço.")
                                 .arg(g.banda)
                                 .arg(g.sequencia)
                                 .arg(db_.destino()));
    } else if (g.ocupado) {
        armar();
        exibirMensagem(true, tr("Banco de dados ocupado por outro processo durante a gravação do "
                                "lado %1 da sequência %2; nada foi gravado. A pesagem continua "
                                "quando ele for liberado.")
                                 .arg(g.banda)
                                 .arg(g.sequencia));
    } else {
        // Unlike the two cases above, this message leaves the outcome open, since it can only be
        // checked in the database after reconnecting.
        exibirMensagem(true, tr("Conexão com o banco de dados perdida durante a gravação do lado "
                                "%1 da sequência %2; ao reconectar a estação diz se ela foi "
                                "gravada.")
                                 .arg(g.banda)
                                 .arg(g.sequencia));
    }
    // Undoes what gravar set before recording: its handler for a lost connection does not go
    // through sairGravacao, so without these lines the grid would stay frozen and the timer
    // stopped.
    gridPrincipalCongelado_ = false;
    // Reading the scale resumes, unless the screen is closing.
    pausa_leitura = encerrando_;
    timerProximaSequencia_.start();
    emit estadoMudou();
}

// To be called once: a second call would connect the lambdas again, and each loss or return would
// be handled twice.
void ControladorPesagemAbate::ligarVigiaBanco() {
    connect(&vigiaBanco_, &VigiaBanco::perdida, this,
            [this] { executarGuardado([this] { bancoPerdido(); }); });
    connect(&vigiaBanco_, &VigiaBanco::restabelecida, this,
            [this] { executarGuardado([this] { bancoRestabelecido(); }); });
    // The operator has to act on a database that is back but cannot be used.
    connect(&vigiaBanco_, &VigiaBanco::recusada, this, [this](const QString& mensagem) {
        ui_.mensagem(QStringLiteral("Pesagem Abate"), mensagem, TipoMensagem::Erro);
    });
}

}  // namespace pesagem
