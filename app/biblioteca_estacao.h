#pragma once
// The station library as the host loads it at run time: its three entry points, resolved by name.
#include <QLibrary>
#include <QString>
#include <cstdint>

namespace pesagem::programa {

class BibliotecaEstacao {
public:
    // Throws pesagem::Erro naming the file when it cannot be loaded or lacks an entry point.
    explicit BibliotecaEstacao(const QString& arquivo);
    ~BibliotecaEstacao();  // unloads
    BibliotecaEstacao(const BibliotecaEstacao&) = delete;
    BibliotecaEstacao& operator=(const BibliotecaEstacao&) = delete;

    void (*DBSync)(uintptr_t, void*, uintptr_t) = nullptr;
    void (*Ex_F_PesagemAbateNovo)(uintptr_t, unsigned char) = nullptr;
    void (*LibExit)() = nullptr;

    // build/lib/libpesagem-abate.so beside the folder of the running program (build/bin).
    static QString arquivoPadrao();
    QString arquivo() const { return biblioteca_.fileName(); }

private:
    QLibrary biblioteca_;
};

}  // namespace pesagem::programa
