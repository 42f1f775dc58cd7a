/*
 * Turns the typed picture size into pixels, or into the French message for the first entry found
 * wrong, width before height. Sizes in pixels are only checked; centimetres are first read as
 * numbers, then converted with the resolution and held to the same limits.
 */
#include "workspace/PictureSize.h"

#include <cmath>
#include <optional>

namespace {

constexpr double kCentimetresPerInch = 2.54;

const QString kNotSaved = QStringLiteral("L'image n'a pas été enregistrée : ");

// toInt also refuses fractions such as "12.5" and numbers too large for an int, so these end as
// nullopt like a value out of range.
std::optional<int> WholePixels(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 1 || value > kLargestPictureSide)
        return std::nullopt;
    return value;
}

// A number above 0, "12,5" or "12.5".
std::optional<double> PositiveNumber(const QString& text)
{
    QString plain = text.trimmed();
    plain.replace(u',', u'.');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value) || !(value > 0.0))
        return std::nullopt;
    return value;
}

QString PixelsMessage(const char* side)
{
    return kNotSaved + QStringLiteral("la %1 doit être un nombre entier de pixels, de 1 à %2.")
                           .arg(QString::fromUtf8(side))
                           .arg(kLargestPictureSide);
}

QString CentimetresMessage(const char* side)
{
    return kNotSaved + QStringLiteral("la %1 doit être un nombre de centimètres plus grand que 0.")
                           .arg(QString::fromUtf8(side));
}

} // namespace

std::variant<PicturePixels, QString> ReadPictureSize(const PictureSizeAnswer& answer)
{
    if (!answer.centimetres) {
        const std::optional<int> width = WholePixels(answer.width);
        if (!width)
            return PixelsMessage("largeur");
        const std::optional<int> height = WholePixels(answer.height);
        if (!height)
            return PixelsMessage("hauteur");
        return PicturePixels{QSize(*width, *height), 0.0};
    }

    const std::optional<double> width = PositiveNumber(answer.width);
    if (!width)
        return CentimetresMessage("largeur");
    const std::optional<double> height = PositiveNumber(answer.height);
    if (!height)
        return CentimetresMessage("hauteur");
    const std::optional<double> dotsPerInch = PositiveNumber(answer.dotsPerInch);
    if (!dotsPerInch)
        return kNotSaved + QStringLiteral("la résolution doit être un nombre de points par pouce plus grand que 0.");
    // For example, 10 cm at 300 points per inch is 10 / 2.54 * 300 = 1181.1, so 1181 pixels.
    const auto pixels = [&](double centimetres) { return std::round(centimetres / kCentimetresPerInch * *dotsPerInch); };
    const struct {
        const char* name;
        double centimetres;
        const QString& typed;
    } sides[] = {{"largeur", *width, answer.width}, {"hauteur", *height, answer.height}};
    for (const auto& side : sides) {
        const double count = pixels(side.centimetres);
        // The count is compared while still a double, since a huge one would not fit the int it is
        // cast to below. At 300 points per inch, 100 cm gives 11811 and is refused; 0.5 of a pixel
        // rounds to 1 and passes.
        if (count >= 1.0 && count <= kLargestPictureSide)
            continue;
        const QString what = QStringLiteral("à %1 points par pouce, une %2 de %3 cm ferait ")
                                 .arg(answer.dotsPerInch.trimmed(), QString::fromUtf8(side.name), side.typed.trimmed());
        if (count < 1.0)
            return kNotSaved + what + QStringLiteral("moins d'un pixel.");
        return kNotSaved + what + QStringLiteral("plus de %1 pixels.").arg(kLargestPictureSide);
    }
    return PicturePixels{QSize(static_cast<int>(pixels(*width)), static_cast<int>(pixels(*height))), *dotsPerInch};
}
