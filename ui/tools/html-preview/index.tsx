import { HtmlPreview } from './HtmlPreview';

export default HtmlPreview;
