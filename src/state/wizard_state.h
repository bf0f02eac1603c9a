#pragma once

#include <QString>

#include "state/step_urls.h"
#include "state/value.h"

namespace state {

// The one record of answers and hand-over values that the wizard's windows share for the whole
// run. Handlers read and assign the fields directly. Every value field starts empty and every
// text field as the empty text; the windows' load handlers then set the defaults.
struct WizardState final {
    // The page's complete BODY start tag with the chosen background colour or image.
    Value BodyTag;
    // The live preview's background colour, 0 to 255 each.
    Value PageRed;
    Value PageGreen;
    Value PageBlue;
    // The preview colour kept while step 1's "Image" option is chosen.
    Value SavedRed;
    Value SavedGreen;
    Value SavedBlue;
    Value HeadingText;
    Value HeadingImage;
    // The preview heading's font size in points, or the empty text while the heading is a banner.
    Value HeadingSize;
    Value HeadingIsText;
    Value HeadingCentered;
    Value RuleWanted;
    // Step 4's text content; after "Finish!" each carriage return has become "<BR>".
    Value ContentText;
    Value AlignWord;
    Value ImageSource;
    Value MediaSource;
    Value MediaWidth;
    Value MediaHeight;
    Value AuthorName;
    Value AuthorEmail;
    Value LinkText;
    Value LinkUrl;
    // The number of the selected option of steps 1 to 8.
    Value BackgroundChoice;
    Value HeadingChoice;
    Value RuleChoice;
    Value AlignChoice;
    Value LinkChoice;
    Value ImageChoice;
    Value MediaChoice;
    Value AuthorChoice;
    // "#" and two uppercase hexadecimal digits each for red, green and blue, once made.
    QString ColorCode;
    // The local-file picker's result, written so that it can follow "file:///".
    Value LocalFileRef;
    Value BuiltUrl;
    // The step number (1 to 8) of the step window that became active last.
    Value CurrentStep;
    StepUrls StepUrl;
    // The finished page, written to the page file unchanged.
    QString PageText;
    // The file to save the page to, or to import the text content from.
    QString FilePath;
    Value SplashShown;
    // The whole text of the file last imported.
    QString ImportText;
};

} // namespace state
