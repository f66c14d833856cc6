// The weighing screen run without an operator: its lines on standard output, closing after the
// sides asked for, and the picture of the screen the documentation shows.
#include <QApplication>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>

#include "erro.h"
#include "guarda.h"
#include "indicador_ligacoes.h"
#include "visao_pesagem_abate.h"

namespace pesagem {

namespace {
const QString kFmtResumo = QStringLiteral("#######0.0");
}

// The followed lot's and the day's totals, as the bottom of the screen shows them.
void TF_PesagemAbateNovo::escreverResumo() {
    auto& c = *controlador_;
    // As they stand in the database now, other stations' sides included.
    if (c.idLoteResumo() != 0) executarGuardado([&c] { c.abrirResumoLote(c.idLoteResumo()); });
    QTextStream out(stdout);
    // A blank total (a lot without pens) stays blank, as on the screen, rather than a 0.0.
    auto n = [](const db::TQuery& q, const char* campo) {
        return q.isNull(campo) ? QString() : formatarNumero(q.asFloat(campo), kFmtResumo);
    };
    if (c.consultas().Q_TotalLote.Active() && !c.consultas().Q_TotalLote.IsEmpty())
        out << tr("%1: totais %2, pesadas %3, graxaria %4, restantes %5")
                   .arg(c.tituloResumo(), n(c.consultas().Q_TotalLote, "QUANTIDADE_LOTE"),
                        n(c.consultas().Q_TotalLote, "Pesadas"),
                        n(c.consultas().Q_TotalLote, "Graxaria"),
                        n(c.consultas().Q_TotalLote, "RESTANTES"))
            << Qt::endl;
    if (c.consultas().Q_TotalDia.Active() && !c.consultas().Q_TotalDia.IsEmpty())
        out << tr("Resumo do Dia: totais %1, pesadas %2, graxaria %3, restantes %4")
                   .arg(n(c.consultas().Q_TotalDia, "CABECAS"),
                        n(c.consultas().Q_TotalDia, "PESADAS"),
                        n(c.consultas().Q_TotalDia, "GRAXARIA"),
                        n(c.consultas().Q_TotalDia, "RESTANTES"))
            << Qt::endl;
    // The labels still to reprint, listed once in full.
    if (!c.ladosSemEtiqueta().isEmpty())
        out << tr("sem etiqueta, para reimprimir: %1").arg(c.ladosSemEtiqueta().join(", "))
            << Qt::endl;
    escreverSaidaRastreabilidade();
}

// What this station left in the traceability outbox: sent at its next start, or re-sent by staff.
void TF_PesagemAbateNovo::escreverSaidaRastreabilidade() {
    auto& c = *controlador_;
    if (!c.ecoTrace().possuiIntegracaoEcoTrace()) return;
    try {
        const ContagemSaida n = c.ecoTrace().contagem(c.dataAbate());
        QTextStream(stdout) << tr("rastreabilidade: %1 evento(s) pendente(s), %2 falharam")
                                   .arg(n.pendentes)
                                   .arg(n.falharam)
                            << Qt::endl;
    } catch (const std::exception& e) {
        QTextStream(stdout) << tr("rastreabilidade: fila de saída ilegível: %1").arg(mensagemDe(e))
                            << Qt::endl;
    }
}

// Unattended: one line per status change and per recorded side, and close after the number of
// sides asked for (taking the picture of the screen first, when one was asked for).
void TF_PesagemAbateNovo::prepararSemOperador() {
    auto& c = *controlador_;
    escreverMudancasLigacoes(
        this, {&c.balanca().estado(), &c.vigiaBanco().estado, &c.impressoras().estado});
    c.ecoTrace().aoFalharEvento = [this](const QString& linha) {
        QTextStream(stdout) << tr("rastreabilidade: falhou em todas as tentativas: %1").arg(linha)
                            << Qt::endl;
    };
    const int pararApos = qEnvironmentVariableIntValue("PESAGEM_PARAR_APOS");
    auto ultimo = std::make_shared<QString>();
    connect(&c, &ControladorPesagemAbate::estadoMudou, this, [this, ultimo] {
        const auto& c = *controlador_;
        const QString texto = c.mensagem();
        const QString linha = c.mensagemErro() ? tr("ERRO: %1").arg(texto) : texto;
        if (texto.isEmpty() || linha == *ultimo) return;
        *ultimo = linha;
        QTextStream(stdout) << tr("status: %1").arg(linha) << Qt::endl;
    });
    auto gravados = std::make_shared<int>(0);
    connect(&c, &ControladorPesagemAbate::ladoGravado, this,
            [this, gravados, pararApos](const QString& lote, qint64 seq, const QString& banda,
                                        double peso, qint64 id) {
                QTextStream(stdout)
                    << tr("gravado: lote %1 sequência %2 banda %3 peso %4 kg carcaça %5")
                           .arg(lote, QString::number(seq), banda, QString::number(peso, 'f', 1),
                                QString::number(id))
                    << Qt::endl;
                // The host reads this station's own count when the screen is gone.
                qApp->setProperty("pesagemLadosGravados", ++*gravados);
                if (pararApos > 0 && *gravados >= pararApos)
                    QTimer::singleShot(0, this, [this] {
                        capturarTela();
                        close();
                    });
            });
}

void TF_PesagemAbateNovo::capturarTela() {
    const QString arquivo = qEnvironmentVariable("PESAGEM_CAPTURA");
    if (arquivo.isEmpty()) return;
    // Layouts asked for by the last refresh, and the row heights and sizes that follow from them,
    // settle before the picture is taken; no frame of the scale is read meanwhile.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers);
    const QPixmap imagem = grab();
    if (imagem.save(arquivo, "PNG"))
        QTextStream(stdout)
            << tr("tela: %1 (%2x%3)").arg(arquivo).arg(imagem.width()).arg(imagem.height())
            << Qt::endl;
    else
        QTextStream(stderr) << tr("Não foi possível gravar a imagem da tela em %1").arg(arquivo)
                            << Qt::endl;
}

}  // namespace pesagem
