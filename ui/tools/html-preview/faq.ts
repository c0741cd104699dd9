import type { FaqItem } from '../../widgets';

export const HTML_PREVIEW_FAQ: readonly FaqItem[] = [
  {
    q: 'Why do remote images, fonts, and stylesheets not show?',
    a: 'The preview blocks all network requests with a Content-Security-Policy, so the tool stays offline. Inline styles, `<style>` elements, and `data:` images work.',
  },
  {
    q: 'Is it safe to turn on scripts?',
    a: 'Scripts run in a sandboxed frame with its own origin. They cannot read the app, its storage, or your files, and they cannot open windows or submit forms. They can still use the CPU, so stop a script that hangs by turning scripts off.',
  },
  {
    q: 'Why do links not open?',
    a: 'Links would load remote pages. The preview removes link targets and blocks new windows, so a click does nothing.',
  },
  {
    q: 'How do I test a size that is not in the device list?',
    a: 'Type a width and a height above the preview, or drag the handle on the right edge of the frame. With the handle focused, the arrow keys change the width by 10 px, or by 50 px with Shift. Clear a field to make that side fill the pane.',
  },
  {
    q: 'Why does a desktop size look small?',
    a: 'Fit to pane scales the frame down until it fits, so the page keeps its real CSS width. Pick 100% to see it at full size and scroll the pane.',
  },
  {
    q: 'Does the preview match a real browser?',
    a: 'It uses the same engine that runs this app. Fonts that are not installed on this device fall back to system fonts.',
  },
];
