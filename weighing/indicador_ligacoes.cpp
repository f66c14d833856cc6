#include "indicador_ligacoes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextStream>

#include "estado_ligacao.h"

namespace pesagem {

namespace {
using Situacao = EstadoLigacao::Situacao;

QLabel* painel(QWidget* pai, const char* nome) {
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setTextFormat(Qt::RichText);
    l->setAutoFillBackground(true);
    l->setMargin(6);
    l->setMinimumWidth(280);
    l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return l;
}
}  // namespace

IndicadorLigacoes::IndicadorLigacoes(const EstadoLigacao& balanca, const EstadoLigacao& banco,
                                     QWidget* pai)
    : QFrame(pai), balanca_(balanca), banco_(banco) {
    setObjectName("IndicadorLigacoes");
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    lblBalanca = painel(this, "lblLigacaoBalanca");
    lblBanco = painel(this, "lblLigacaoBanco");
    h->addWidget(lblBalanca, 1);
    h->addWidget(lblBanco, 1);
    connect(&balanca, &EstadoLigacao::mudou, this, &IndicadorLigacoes::atualizar);
    connect(&banco, &EstadoLigacao::mudou, this, &IndicadorLigacoes::atualizar);
    // The time since the last change goes on counting.
    connect(&relogio_, &QTimer::timeout, this, &IndicadorLigacoes::atualizar);
    relogio_.start(1000);
    atualizar();
}

QString IndicadorLigacoes::duracao(qint64 s) {
    if (s < 60) return QString("%1 s").arg(s);
    if (s < 3600) return QString("%1 min %2 s").arg(s / 60).arg(s % 60, 2, 10, QChar('0'));
    return QString("%1 h %2 min").arg(s / 3600).arg(s / 60 % 60, 2, 10, QChar('0'));
}

QString IndicadorLigacoes::titulo(const EstadoLigacao& e, const QDateTime& agora) {
    QString t = e.nome().toUpper() + ": " + EstadoLigacao::textoSituacao(e.situacao()).toUpper();
    if (e.situacao() == Situacao::SemDados || e.situacao() == Situacao::Desconectada)
        t += " há " + duracao(std::max<qint64>(0, e.desde().secsTo(agora)));
    return t;
}

QString IndicadorLigacoes::detalhe(const EstadoLigacao& e) { return e.motivo().simplified(); }

QColor IndicadorLigacoes::cor(const EstadoLigacao& e) {
    switch (e.situacao()) {
        case Situacao::Conectada:
            return QColor(0, 128, 0);
        case Situacao::SemDados:
            return QColor(200, 120, 0);
        case Situacao::Desconectada:
            return QColor(200, 0, 0);
        case Situacao::Parada:
            break;
    }
    return QColor(96, 96, 96);
}

void IndicadorLigacoes::atualizar() {
    const QDateTime agora = QDateTime::currentDateTime();
    const std::pair<QLabel*, const EstadoLigacao*> paineis[] = {{lblBalanca, &balanca_},
                                                                {lblBanco, &banco_}};
    for (const auto& [rotulo, estado] : paineis) {
        rotulo->setText("<span style='font-size:16pt; font-weight:bold'>" +
                        titulo(*estado, agora).toHtmlEscaped() +
                        "</span><br><span style='font-size:10pt'>" +
                        detalhe(*estado).toHtmlEscaped() + "</span>");
        rotulo->setToolTip(estado->descricao());
        QPalette p = rotulo->palette();
        p.setColor(QPalette::Window, cor(*estado));
        p.setColor(QPalette::WindowText, Qt::white);
        rotulo->setPalette(p);
    }
}

void escreverMudancasLigacoes(QObject* contexto, const EstadoLigacao& balanca,
                              const EstadoLigacao& banco) {
    for (const EstadoLigacao* e : {&balanca, &banco})
        QObject::connect(e, &EstadoLigacao::anunciar, contexto, [](const QString& linha) {
            QTextStream(stdout) << "ligação: " << linha << Qt::endl;
        });
}

}  // namespace pesagem
