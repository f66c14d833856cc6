#pragma once
// The generic lookup dialogs of the library. The library creates them when the host first calls
// it and frees them in LibExit; nothing in this library opens them.
#include <QDialog>

namespace pesagem {

class TF_PesquisaGlobal : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* dono);
};

// With word search.
class TF_PesquisaGlobal2 : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* dono);
};

// Over a grid.
class TF_PesquisaGlobal5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* dono);
};

// Multi-select, for report parameters.
class TF_PesquisaGlobal5Report : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* dono);
};

}  // namespace pesagem
