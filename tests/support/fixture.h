#pragma once
// A test on one backend with a fresh plant database and the data module pointed at it; the
// module's Database1 opens by itself and runs the session set-up on first use.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <memory>

#include "banco_teste.h"
#include "consulta.h"
#include "data_module.h"

namespace pesagem::teste {

// Runs the event loop until condicao holds; false when limiteMs passed first.
inline bool esperar(const std::function<bool()>& condicao, int limiteMs = 15000) {
    QElapsedTimer t;
    t.start();
    while (!condicao()) {
        if (t.elapsed() > limiteMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

class TesteBanco : public ::testing::TestWithParam<TipoBanco> {
protected:
    void SetUp() override {
        banco = std::make_unique<BancoTeste>(GetParam());
        modulo = std::make_unique<TDataModule_Library>(QStringLiteral("/nonexistent"));
        banco->apontar(modulo->Database1);
    }
    void TearDown() override {
        modulo.reset();
        banco.reset();
    }
    db::TDatabase& conexao() { return modulo->Database1; }
    // Runs one statement with named parameters on the module's connection.
    void executar(const QString& sql, const QList<QPair<QString, QVariant>>& params = {}) {
        db::TQuery q(conexao(), {}, sql);
        for (const auto& [n, v] : params) q.setParam(n, v);
        q.ExecSQL();
    }
    void inserir(const QString& tabela, const QList<QPair<QString, QVariant>>& valores) {
        db::inserirLinha(conexao(), tabela, valores);
    }
    QVariant valor(const QString& sql, const QList<QPair<QString, QVariant>>& params = {}) {
        db::TQuery q(conexao(), {}, sql);
        for (const auto& [n, v] : params) q.setParam(n, v);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.valor(q.campos().first());
    }

    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<TDataModule_Library> modulo;
};

}  // namespace pesagem::teste
