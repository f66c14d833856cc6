#include "visao_pesagem_abate.h"

namespace pesagem {

TF_PesagemAbateNovo::TF_PesagemAbateNovo(QWidget* dono) : TF_Single_Form5(dono) {
    setObjectName("F_PesagemAbateNovo");
    setWindowTitle("Pesagem Abate");
    resize(1024, 700);
}

}  // namespace pesagem
