// The entry page's style sheets arrive without holding up its first paint (ui/frameFirst.ts
// marks them media="print"). The interface's first render waits here until each has loaded
// (or failed) and is turned on, so that React never draws the frame without its styles.

/** Resolves once every deferred style sheet of `doc` has loaded or failed, each turned on. */
export function whenStylesLoaded(doc: Pick<Document, 'querySelectorAll'> = document): Promise<void> {
  const links = [...doc.querySelectorAll<HTMLLinkElement>('link[rel="stylesheet"][data-deferred]')];
  return Promise.all(
    links.map(
      (link) =>
        new Promise<void>((resolve) => {
          const turnOn = () => {
            link.media = 'all';
            resolve();
          };
          // A sheet that has already loaded has its style sheet object.
          if (link.sheet) return turnOn();
          link.addEventListener('load', turnOn, { once: true });
          link.addEventListener('error', turnOn, { once: true });
        }),
    ),
  ).then(() => undefined);
}
