/*
 * Saves each received job to a numbered file and prints one line about it, with one mutex over the
 * counter that numbers the jobs and tells when the limit is reached.
 */
#include "trabalhos.h"

#include <QDir>
#include <QFile>
#include <cstdio>

QString primeiraLinha(const QByteArray& dados) {
    QByteArray linha = dados;
    const int fim = int(linha.indexOf('\n'));
    if (fim >= 0) linha.truncate(fim);
    // A CR LF ending leaves its CR behind; dropped here, it does not show as a dot.
    if (linha.endsWith('\r')) linha.chop(1);
    QString t = QString::fromUtf8(linha.left(60));
    for (QChar& c : t)
        if (c.unicode() < 32) c = '.';
    return t;
}

bool Trabalhos::guardar(const QByteArray& dados, const QString& origem) {
    std::lock_guard<std::mutex> l(mutex_);
    if (limite_ > 0 && numero_ >= limite_) return false;
    ++numero_;
    QDir().mkpath(pasta_);
    const QString nome =
        QDir(pasta_).filePath(QString("etiqueta-%1.prn").arg(numero_, 4, 10, QChar('0')));
    QFile f(nome);
    // A failed write is only reported: the job keeps its number and counts toward the limit.
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size())
        std::fprintf(stderr, "pesagem-abate-simulador-impressora: não foi possível gravar %s\n",
                     qPrintable(nome));
    std::printf("job %d %s %lld bytes %s\n", numero_, qPrintable(origem),
                static_cast<long long>(dados.size()), qPrintable(primeiraLinha(dados)));
    std::fflush(stdout);
    return true;
}

bool Trabalhos::completo() const {
    std::lock_guard<std::mutex> l(mutex_);
    return limite_ > 0 && numero_ >= limite_;
}
