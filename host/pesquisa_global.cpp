/*
 * Four lookup dialogs, each built on its owner with only an object name and the shared caption
 * "Pesquisa"; the object name is the class name without its leading T, which is what tells them
 * apart.
 */
#include "pesquisa_global.h"

namespace pesagem {

namespace {
void preparar(QDialog* d, const char* nome) {
    d->setObjectName(nome);
    d->setWindowTitle("Pesquisa");
}
}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* dono) : QDialog(dono) {
    preparar(this, "F_PesquisaGlobal");
}
TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* dono) : QDialog(dono) {
    preparar(this, "F_PesquisaGlobal2");
}
TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* dono) : QDialog(dono) {
    preparar(this, "F_PesquisaGlobal5");
}
TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* dono) : QDialog(dono) {
    preparar(this, "F_PesquisaGlobal5Report");
}

}  // namespace pesagem
