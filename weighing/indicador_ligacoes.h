#pragma once
// The permanent indicator of the screen's links, the scale, the database and the label printer:
// for each, in
// large type on a colour that reads at a distance, whether it is connected, gets no data or is
// down, for how long, and on a smaller line where (host:port or device) with the reason.
#include <QFrame>
#include <QTimer>

class QLabel;

namespace pesagem {

class EstadoLigacao;

class IndicadorLigacoes : public QFrame {
    Q_OBJECT
public:
    IndicadorLigacoes(const EstadoLigacao& balanca, const EstadoLigacao& banco,
                      const EstadoLigacao& impressora, QWidget* pai = nullptr);

    // What one link's panel says: the headline (the link's caption, its situation and, when in
    // trouble, the time since) and the line with where and why.
    static QString titulo(const QString& legenda, const EstadoLigacao& e, const QDateTime& agora);
    static QString detalhe(const EstadoLigacao& e);
    static QColor cor(const EstadoLigacao& e);
    // "12 s", "3 min 05 s", "2 h 10 min"
    static QString duracao(qint64 segundos);

    QLabel* lblBalanca;  // the headlines
    QLabel* lblBanco;
    QLabel* lblBalancaMotivo;  // where and why
    QLabel* lblBancoMotivo;
    QLabel* lblImpressora;
    QLabel* lblImpressoraMotivo;

protected:
    void changeEvent(QEvent* e) override;  // a new language

private:
    void atualizar();

    const EstadoLigacao& balanca_;
    const EstadoLigacao& banco_;
    const EstadoLigacao& impressora_;
    QWidget* painelBalanca_;
    QWidget* painelBanco_;
    QWidget* painelImpressora_;
    QTimer relogio_;
};

// Unattended runs: one line on standard output per announced change of a link.
void escreverMudancasLigacoes(QObject* contexto, const QList<const EstadoLigacao*>& ligacoes);

}  // namespace pesagem
