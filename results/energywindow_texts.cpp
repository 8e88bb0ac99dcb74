// The information texts of the energy window's pages.

#include "results/energywindow.h"

// Maps the name of an information button to its translated help text by a chain of exact
// comparisons, the first match returning at once. It uses no state of the window, so the same name
// gives the same text in one language. The texts are HTML with <br>, <b> and <sup>, and
// informationText() comes here after handling the two names it answers itself. Each run of
// adjacent literals is one string and one translation key, so changing a single word detaches the
// existing translation. The dashes and curly quotes need the source to stay UTF-8, which tr()
// expects.
QString EnergyWindow::pageInformation(const QString& buttonName)
{
    // The pop-up described here is the window that fingerPanelClicked() opens through
    // viewFinger().
    if (buttonName == QLatin1String("FingersInfoButton"))
        return tr("Here you can see the actual sectors distribution for each finger by clicking "
                  "on any finger – pop-up window will appear.<br><br>Click the pallet button (in "
                  "the top left corner of the pop-up window) to see the raw image in a "
                  "grey-scale mode.<br>This mode uses 256 grades, so it is much more informative "
                  "in terms of visual analysis than colored mode with only 10 grades.");
    // The click promised in the text is handled by clickedOnAuraSector(), which opens the finger
    // only if a sector was hit. The unit is a hundredth of a Joule, so a title value of 250 means
    // 2.5 Joules.
    if (buttonName == QLatin1String("EnergyFieldInfoButton"))
        return tr(
            "This tab should be used for visual assessment of the glow in order to find abnormal "
            "emissions.<br><br>The light around the body model is not a photograph: it is a "
            "projection of the sectors of all ten finger pictures onto the zones of the body "
            "that the sectors stand for, drawn in artificial colours. The left and right views "
            "show the two sides, the middle view the front.<br><br>Look for places where the "
            "glow is much narrower or much wider than around the rest of the body, for gaps in "
            "the outline and for single bright spots. Hover over a part of the glow to see which "
            "finger sector it comes from; click it to open that finger.<br><br>The number in "
            "the title is the energy of the front view in 10<sup>-2</sup> Joules. The raw "
            "grey-scale pictures of the fingers are on the \"Fingers\" tab.");
    // The rule of the text, left hand for the left side and right hand for the right, is also how
    // the page sorts its finger panels. A meridian with sectors on one hand only has one side
    // filled and, as the text says, no balance.
    if (buttonName == QLatin1String("YinYangInfoButton"))
        return tr(
            "\"Yin – Yang balance\" program is about 12 energy meridians based on the "
            "Traditional Chinese Medicine (TCM).<br><br>Each meridian is fed by sectors of the "
            "finger pictures: the sectors of the left hand give the meridian's left side, those "
            "of the right hand its right side. Select a meridian in the list to see its course "
            "on the body, its finger sectors and its description.<br><br>Two values are given "
            "for every meridian, in brackets after its name and as the two squares before it: "
            "the energy (the left square), the mean energy of its sectors in 10<sup>-2</sup> "
            "Joules, and the balance (the right square), how close the energies of its left and "
            "right side are, 100% meaning equal.<br><br>A meridian that has sectors on one hand "
            "only has no second side to compare, so it shows no balance and its right square "
            "stays empty.");
    // The limits are written out as words and numbers, so they have to be changed by hand together
    // with the scales they describe. Neighbouring ranges share their border: a stress of 3.0 ends
    // "Optimal" and begins "Increased". The disbalance has a sign: -7 is "Medium" and means that
    // the left hand dominates. The percent signs are plain text, as no arg() is applied to the
    // result.
    if (buttonName == QLatin1String("AnalysisInfoButton"))
        return tr(
            "In this tab you see integral parameters of the whole scan. They are available for "
            "full scans and for stress scans.<br><br><b>Stress</b> – the tension of the nervous "
            "system: \"Calm\" 0.0 to 2.0, \"Optimal\" 2.0 to 3.0, \"Increased\" 3.0 to 4.0, "
            "\"High\" 4.0 to 6.0, \"Very high\" 6.0 to 8.0, \"Excessive\" 8.0 to 10.0.<br><br>"
            "<b>Energy</b> – the energy reserve of the whole body: \"Low\" below 20, \"Lowered\" "
            "20 to 40, \"Optimal\" 40 to 60, \"Heightened\" 60 to 80, \"High\" above "
            "80.<br><br><b>Organs balance</b> – how evenly the energy of the paired organs is "
            "shared between the left and the right side: \"Very low\" below 40%, \"Low\" 40% to "
            "70%, \"Optimal\" 70% to 100%.<br><br><b>Organs disbalance, %</b> – which side "
            "dominates and how strongly; negative values mean the left hand, positive values the "
            "right hand: \"Optimal\" -5 to 5, \"Medium\" 5 to 10, \"High\" 10 to 15 either "
            "way.<br><br><b>Number of organs in disbalance</b> – how many organs have more energy "
            "on the left (left bar) and on the right (right bar): \"Optimal\" up to 5, \"Medium\" "
            "5 to 10, \"High\" above 10.<br><br><b>Averaged disbalance energy</b> – how large the "
            "difference between the sides is, in 10<sup>-2</sup> Joules: \"Optimal\" up to 1.5, "
            "\"Medium\" 1.5 to 2.3, \"High\" above 2.3.");
    // Differs from the next diagram name by a single letter; since whole names are compared, the
    // order of the two does not matter. The scale is centred on 0: -1.5 is lowered, 0.5 optimal
    // and 2.5 high.
    if (buttonName == QLatin1String("DiagramInfoButton"))
        return tr(
            "Value for each organ and system is based on Area parameter of glow: ratio between "
            "the calibration cylinder and finger glow.<br><br>The left circle shows the sectors "
            "of the left hand, the right circle those of the right hand. The green ring is the "
            "optimal range from -1 to 1; points inside it are lowered (below -1) or low (below "
            "-2), points outside it heightened (above 1) or high (above 2). \"See optimal area "
            "diagram\" draws the optimal range as a reference.<br><br>A sector that differs much "
            "between the left and the right diagram shows an imbalance of that organ or system: "
            "compare the two sides sector by sector. Differences that come back in several scans "
            "matter more than a single one. Click a sector to open its finger picture.");
    // This scale starts from energy and not from a deviation, so a number must not be carried over
    // from the area diagram: 1.5 is low here but heightened there. The overlay described at the
    // end is the one reportPictures() switches off while it takes the energy picture.
    if (buttonName == QLatin1String("DiagramIInfoButton"))
        return tr(
            "Value for each organ and system is based on Energy parameter (Area * Intensity * "
            "Correction coefficient).<br><br>The values are in 10<sup>-2</sup> Joules: up to 2 "
            "low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy "
            "reserve under the diagram tells how much energy the body has to spare.<br><br>As on "
            "the area diagram, the left circle is the left hand and the right circle the right "
            "hand; a sector that differs much between the two shows an imbalance of that organ "
            "or system.<br><br>\"Show area diagram\" lays the area values over the energy "
            "values. Sectors whose energy is well above what their area suggests are marked "
            "yellow, those well below it red, the others green.");
    // The text uses two limits on the difference between the hands: 25% highlights a column but
    // may be passing, while 45% counts even when seen once. It speaks of imbalance, where a high
    // number is the bad end; the balance on the meridian page runs the other way, with 100%
    // meaning equal sides.
    if (buttonName == QLatin1String("BalanceInfoButton"))
        return tr(
            "List of organs and systems that have sectors on both hands. Pay attention to the "
            "highlighted columns and also the highest and lowest columns, even if they are not "
            "highlighted.<br>Dimmed columns – imbalance is below 20%, normal.<br>Highlighted "
            "columns – imbalanced state, significant (over 20%) difference of energy between "
            "left and right hands.<br>Temporary imbalance can happen almost for any organ or "
            "system – it can be a normal adaptation reaction of the organism to any internal or "
            "external processes/influences.<br>It is important for the interpretation to see "
            "results of several scans for the given person and find the columns that are "
            "frequently or constantly imbalanced.<br>For example, if some column is highlighted "
            "only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to "
            "worry about.<br>Imbalance higher than 40% is considered as significant even if "
            "captured only once. See the actual imbalance value on the \"Organs energy\" "
            "tab.<br><i><b>Hint</b>: Find maximum 3 most imbalanced organs and concentrate on "
            "them.</i>");
    // Describes what addScreenTreeItem() puts into the tree: the squares as the icon, and the name
    // with its values as the text. Both are made from the same value and balance, so the order of
    // squares and of bracketed numbers given here has to follow those two helpers. An organ
    // without a balance is one added with hasBalance false.
    if (buttonName == QLatin1String("OrgansEnergyInfoButton"))
        return tr(
            "Full list of organs and systems and corresponding Energy and Balance "
            "levels.<br>Values are the same as on the \"Balance\" tab and \"Energy reserve\" "
            "diagrams + average values for the whole system.<br>Here you can assess not only the "
            "Energy and Balance parameters, but also make a visual analysis of the glow and see "
            "which sectors are taken into consideration.<br>Left square represents Energy value, "
            "while right square represents Balance value. Actual values are given in the "
            "brackets right after the name of the organ or system in the same sequence.<br>In "
            "the Digestive system most of the organs have sectors only on one hand – henceforth "
            "they do not have the Balance parameter (as it can’t be calculated). For these "
            "organs you can see only the Energy parameter.");
    // The name is compared letter by letter, so it has to be spelled exactly as the button's name
    // is passed in. The dependence on the date of birth matches the full report, which withholds
    // its biorhythms box and skips the picture when the birthday is not valid.
    if (buttonName == QLatin1String("BiorhytmsInfoButton"))
        return tr(
            "This graph is dependent on the date of birth as all 3 biorhythms – physical, "
            "emotional and intellectual, are calculated from this date. If there is no date of "
            "birth assigned to the Card – you will not see Biorhythms tab in the scan "
            "results.<br><br>Each cycle has its own length (wavelength). You can select the "
            "months for which you want to see the forecast.<br><br>Pay attention to the days "
            "when all 3 cycles are at the bottom (hypofunction). These days may represent "
            "difficult period for the person. Ask the person to be more careful on such days.");
    // Reached for a name without a text, including ChakraInfoButton and DoshasInfoButton, which
    // informationText() answers before it calls this method. A new page needs its own branch
    // above, or its button gets an empty text.
    return QString();
}
