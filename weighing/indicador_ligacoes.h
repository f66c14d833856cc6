#pragma once
// The permanent indicator of the screen's links (the scale, the database, the label printer, the
// traceability service): for each, in large type on a colour that reads at a distance, whether it
// is connected, gets no data or is down, for how long, and on a smaller line where (host:port or
// device) with the reason.
#include <QFrame>
#include <QList>
#include <QTimer>

class QLabel;

namespace pesagem {

class EstadoLigacao;

class IndicadorLigacoes : public QFrame {
    Q_OBJECT
public:
    // One link's panel: its caption (a text of this class's translation context), the state it
    // shows and the name its labels take ("Balanca": lblLigacaoBalanca, lblLigacaoBalancaMotivo).
    struct Ligacao {
        const char* legenda;
        const EstadoLigacao* estado;
        QString nome;
        bool secundaria = false;  // smaller, on the second row
    };
    explicit IndicadorLigacoes(const QList<Ligacao>& ligacoes, QWidget* pai = nullptr);

    // What one link's panel says: the headline (the link's caption, its situation and, when in
    // trouble, the time since) and the line with where and why.
    static QString titulo(const QString& legenda, const EstadoLigacao& e, const QDateTime& agora);
    static QString detalhe(const EstadoLigacao& e);
    static QColor cor(const EstadoLigacao& e);
    // "12 s", "3 min 05 s", "2 h 10 min"
    static QString duracao(qint64 segundos);

protected:
    void changeEvent(QEvent* e) override;  // a new language

private:
    struct Painel {
        Ligacao ligacao;
        QWidget* painel;
        QLabel *titulo, *motivo;
    };
    void atualizar();

    QList<Painel> paineis_;
    QTimer relogio_;
};

// Unattended runs: one line on standard output per announced change of a link.
void escreverMudancasLigacoes(QObject* contexto, const QList<const EstadoLigacao*>& ligacoes);

}  // namespace pesagem
