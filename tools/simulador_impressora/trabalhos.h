#pragma once
// The jobs a simulated label printer receives: each saved as a numbered file in a folder, and
// announced on standard output with one line (number, bytes, first line).
#include <QByteArray>
#include <QString>
#include <mutex>

class Trabalhos {
public:
    explicit Trabalhos(QString pasta, int limite) : pasta_(std::move(pasta)), limite_(limite) {}
    // Saves one job; returns false once the job limit is reached.
    bool guardar(const QByteArray& dados, const QString& origem);
    bool completo() const;
    const QString& pasta() const { return pasta_; }

private:
    QString pasta_;
    int limite_;  // 0: no limit
    int numero_ = 0;
    mutable std::mutex mutex_;
};

// The first line of a job as the simulator shows it: up to 60 characters, controls as dots.
QString primeiraLinha(const QByteArray& dados);
