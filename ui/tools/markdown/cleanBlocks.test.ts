// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { renderMarkdown, renderMarkdownBlocks } from '../../lib/markdown/renderMarkdown';
import { cleanSegments, segmentBlocks, type CleanHtml } from './cleanBlocks';
import { SAMPLE_MARKDOWN } from './sample';
import { countRemoteImages, sanitizeMarkdownHtml } from './sanitizeHtml';

const DOCUMENT = `${SAMPLE_MARKDOWN}

Text with a [reference][ref] and ![remote](https://example.com/a.png).

<div align="center">

**centred**, with <b>bold that
spans</b> lines

</div>

| a | b |
|---|---|
| 1 | <img src="https://x/b.png"> |

[ref]: https://example.com/ref
`;

const whole = (markdown: string) => {
  const body = sanitizeMarkdownHtml(renderMarkdown(markdown));
  return { html: body.innerHTML, remoteImages: countRemoteImages(body) };
};

describe('sanitising in segments', () => {
  it('renders blocks that join into the whole rendering', () => {
    expect(renderMarkdownBlocks(DOCUMENT).join('')).toBe(renderMarkdown(DOCUMENT));
  });

  it('keeps raw HTML wrappers and their contents in one segment', () => {
    const segments = segmentBlocks(renderMarkdownBlocks(DOCUMENT));
    expect(segments.some((segment) => segment.includes('<details>') && segment.includes('</details>'))).toBe(true);
    expect(segments.some((segment) => segment.includes('<div align="center">') && segment.includes('centred') && segment.includes('</div>'))).toBe(true);
    expect(segmentBlocks(['<p>a', '<p>b</p>', '<hr><br/>'])).toEqual(['<p>a<p>b</p><hr><br/>']);
  });

  it('gives what sanitising the whole gives, first and after an edit, reusing unchanged segments', () => {
    const cache = new Map<string, CleanHtml>();
    expect(cleanSegments(segmentBlocks(renderMarkdownBlocks(DOCUMENT)), cache)).toEqual(whole(DOCUMENT));
    const kept = new Map(cache);

    const edited = DOCUMENT.replace('centred', 'centered');
    expect(cleanSegments(segmentBlocks(renderMarkdownBlocks(edited)), cache)).toEqual(whole(edited));
    const changed = [...cache.keys()].filter((segment) => !kept.has(segment));
    expect(changed).toHaveLength(1);
    expect(changed[0]).toContain('centered');
    // A kept segment's result is the very same object.
    const unchanged = [...cache.keys()].find((segment) => kept.has(segment))!;
    expect(cache.get(unchanged)).toBe(kept.get(unchanged));
  });

  it('falls back to one segment at a time when a stray closing tag ends a wrapper early', () => {
    const segments = ['<p>one</p>', '</div><p>two <img src="https://x/a.png"></p>', '<script>x()</script><p>three</p>'];
    expect(cleanSegments(segments, new Map())).toEqual({
      html: '<p>one</p><p>two <img src="https://x/a.png"></p><p>three</p>',
      remoteImages: 1,
    });
  });
});
