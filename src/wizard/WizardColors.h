#pragma once

#include <QColor>

namespace brevoria {

// The fixed colours of the wizard, the tips window and the header-text and
// logo blocks, named once here (these windows do not follow the theme).
class WizardColors {
public:
    // The pages' flat teal, also the header-text block's panel.
    static inline const QColor pageTeal{34, 108, 132};
    // The content area under the wizard's and the tips window's header band.
    static inline const QColor contentTeal{55, 138, 166};
    // Captions over the swatches and the logo preview, and the theme
    // preview's body labels before a preset paints them.
    static inline const QColor captionGrey{204, 204, 204};
    // The theme preview's header band before a preset paints it.
    static inline const QColor previewHeader{33, 47, 61};
};

} // namespace brevoria
