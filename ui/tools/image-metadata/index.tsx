import { ImageMetadataCleaner } from './ImageMetadataCleaner';

export default ImageMetadataCleaner;
