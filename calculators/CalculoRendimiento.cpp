#include "calculators/CalculoRendimiento.h"

#include "chem/Calculos.h"
#include "chem/TextoNumerico.h"

#include <cmath>

namespace CalculoRendimiento {

Resultado Calcular(const Datos &d)
{
    Resultado r;
    const double divisor = d.coefReact * d.pmReact;
    if (d.coefReact == 0)
        r.falla = Falla::CoefReactCero;
    else if (d.coefProd == 0)
        r.falla = Falla::CoefProdCero;
    else if (d.masaReact == 0)
        r.falla = Falla::MasaReactCero;
    if (r.falla != Falla::Ninguna)
        return r;
    const double teorica = divisor == 0 ? 0 : d.pmProd * d.masaReact * d.coefProd / divisor;
    if (!std::isfinite(teorica) || teorica == 0) {
        r.falla = Falla::MasaTeoricaFuera;
        return r;
    }

    r.masaTeorica = TextoNumerico::Escribir(teorica);
    const double rendimiento = d.masaProd * 100 / TextoNumerico::Leer(r.masaTeorica);
    r.rendimiento = TextoNumerico::Escribir(Calculos::Redondeo(rendimiento, 2));
    if (r.rendimiento.isEmpty()) {
        r.masaTeorica.clear();
        r.falla = Falla::RendimientoFuera;
    }
    return r;
}

}
